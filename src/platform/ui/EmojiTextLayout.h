#pragma once

#include <QRawFont>
#include <QTextLayout>

#include <optional>
#include <vector>

class EmojiGlyphs;
class QPainter;

/// A text broken into lines as by QTextLayout, in which each colour emoji is measured once for the process
/// and drawn from Qt's glyph cache. While the lines are made, an emoji is a stand-in of its width that
/// breaks as the emoji does; one that would break otherwise is left to the font.
class EmojiTextLayout {
public:
    EmojiTextLayout();

    void setText(const QString& text, const QFont& font, const QTextOption& option);
    /// As set.
    const QString& text() const { return m_text; }

    void beginLayout() { m_lines.beginLayout(); }
    QTextLine createLine() { return m_lines.createLine(); }
    /// Also finds where the emoji are drawn.
    void endLayout();
    int lineCount() const { return m_lines.lineCount(); }
    QTextLine lineAt(int index) const { return m_lines.lineAt(index); }
    /// The lines' own text, with the stand-ins.
    const QTextLayout& lines() const { return m_lines; }
    /// The place in the text of a place in the lines' text.
    qsizetype textPosition(int linePosition) const;

    /// With the painter's pen, as QTextLayout::draw.
    void draw(QPainter& painter, QPointF position, const QRectF& clip = {}) const;

private:
    struct StandIn {
        int at;         ///< In the lines' text.
        qsizetype from; ///< In the text.
        qsizetype length;
        quint32 glyph;
        double advance;
        QChar character;
    };

    QPointF placeOf(qsizetype standIn, const QTextLine& line) const;
    void replaceEmoji(EmojiGlyphs& glyphs);
    /// The lines' text, which notes the place of each stand-in.
    QString joinStandIns();
    /// Drops the stand-ins next to which the lines would break otherwise than the text; false if none.
    bool dropThoseThatBreakOtherwise(const QString& linesText);
    /// Gives each stand-in the advance of its emoji, and no colour.
    void setFormats(const EmojiGlyphs& glyphs);

    QString m_text;
    QTextLayout m_lines;
    QRawFont m_emojiFont;
    QList<StandIn> m_standIns;
    /// The first stand-in of each line, and one past the last of the last line.
    QList<qsizetype> m_firstOfLine;
    mutable std::vector<std::optional<QPointF>> m_places;
};
