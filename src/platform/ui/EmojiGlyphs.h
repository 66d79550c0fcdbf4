#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>

#include <map>
#include <optional>

/// The colour emoji that a font of a text family and the emoji family draws, each measured once for the
/// process: Qt decodes and scales an emoji's picture each time it measures it, and keeps no measure.
class EmojiGlyphs {
public:
    struct Glyph {
        quint32 index;
        double advance;
        /// Drawn by the text family, and breaking lines as the emoji does.
        QChar standIn;
    };

    /// Those of a font whose families are a text family, then the emoji family.
    static EmojiGlyphs& of(const QFont& font);

    /// The one picture of the emoji font that the font draws for a grapheme, unless it draws something else.
    std::optional<Glyph> glyph(QStringView grapheme);
    /// One of the letters that name a region in pairs, as a flag does.
    static bool isRegionLetter(QStringView grapheme);
    /// The font that the pictures come from.
    const QRawFont& emojiFont() const { return m_emoji; }
    /// The advance of a stand-in.
    double advanceOf(QChar standIn) const;

private:
    explicit EmojiGlyphs(const QFont& font);

    std::optional<Glyph> measure(const QString& grapheme);
    std::optional<Glyph> measureOne(const QString& character);
    quint16 designAdvance(quint32 glyph) const;
    bool isBlank(const QString& text) const;
    std::optional<Glyph> measureSequence(const QString& grapheme) const;
    std::optional<QChar> standInFor(const QString& grapheme) const;

    QFont m_font;
    QRawFont m_text;
    QRawFont m_emoji;
    struct StandIn {
        QChar character;
        double advance;
        /// Beside characters of every kind.
        QList<int> breaks;
    };

    QList<StandIn> m_standIns;
    QByteArray m_horizontalMetrics;
    /// Whether the variation selector that follows an emoji shows nothing, so that the emoji is its picture.
    bool m_blankSelector = false;
    /// Qt's advance of a picture at the font's size, by its advance in the font's units.
    std::map<quint16, double> m_advances;
    QHash<QString, std::optional<Glyph>> m_glyphs;
};
