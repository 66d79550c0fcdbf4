#include "platform/ui/EmojiTextLayout.h"

#include "platform/ui/EmojiGlyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>

#include <algorithm>

namespace {

/// After this many rounds of stand-ins that break otherwise, none is used.
constexpr int mostRounds = 3;
constexpr QTextBoundaryFinder::BoundaryReasons breakReasons = QTextBoundaryFinder::BreakOpportunity
                                                              | QTextBoundaryFinder::MandatoryBreak
                                                              | QTextBoundaryFinder::SoftHyphen;

struct Break {
    qsizetype at;
    QTextBoundaryFinder::BoundaryReasons reasons;

    bool operator==(const Break&) const = default;
};

QList<Break> breaksOf(const QString& text)
{
    QList<Break> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        breaks.append({at, finder.boundaryReasons() & breakReasons});
    return breaks;
}

} // namespace

EmojiTextLayout::EmojiTextLayout()
{
    m_lines.setCacheEnabled(true);
}

void EmojiTextLayout::setText(const QString& text, const QFont& font, const QTextOption& option)
{
    m_text = text;
    m_firstOfLine.clear();
    m_places.clear();
    m_lines.setFont(font);
    m_lines.setTextOption(option);
    EmojiGlyphs& glyphs = EmojiGlyphs::of(font);
    replaceEmoji(glyphs);
    QString shown = joinStandIns();
    for (int round = 0; dropThoseThatBreakOtherwise(shown); ++round) {
        if (round == mostRounds)
            m_standIns.clear();
        shown = joinStandIns();
    }
    m_lines.setText(shown);
    setFormats(glyphs);
}

void EmojiTextLayout::endLayout()
{
    m_lines.endLayout();
    m_firstOfLine.clear();
    m_places.assign(m_standIns.size(), std::nullopt);
    qsizetype standIn = 0;
    for (int index = 0; index < m_lines.lineCount(); ++index) {
        m_firstOfLine.append(standIn);
        const QTextLine line = m_lines.lineAt(index);
        while (standIn < m_standIns.size() && m_standIns[standIn].at < line.textStart() + line.textLength())
            ++standIn;
    }
    m_firstOfLine.append(standIn);
}

qsizetype EmojiTextLayout::textPosition(int linePosition) const
{
    const auto after =
        std::partition_point(m_standIns.cbegin(), m_standIns.cend(),
                             [=](const StandIn& standIn) { return standIn.at < linePosition; });
    if (after == m_standIns.cbegin())
        return linePosition;
    const StandIn& last = *std::prev(after);
    return last.from + last.length + (linePosition - last.at - 1);
}

void EmojiTextLayout::draw(QPainter& painter, QPointF position, const QRectF& clip) const
{
    m_lines.draw(&painter, position, {}, clip);
    QList<quint32> glyphs;
    QList<QPointF> places;
    for (int index = 0; index + 1 < m_firstOfLine.size(); ++index) {
        const QTextLine line = m_lines.lineAt(index);
        // A picture may reach a little past its line.
        const double top = position.y() + line.y() - line.height();
        if (!clip.isNull() && (top > clip.bottom() || top + 3 * line.height() < clip.top()))
            continue;
        for (qsizetype standIn = m_firstOfLine[index]; standIn < m_firstOfLine[index + 1]; ++standIn) {
            glyphs.append(m_standIns[standIn].glyph);
            places.append(placeOf(standIn, line));
        }
    }
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_emojiFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    painter.drawGlyphRun(position, run);
}

/// Found on the first paint: most of the lines of a long text are never shown.
QPointF EmojiTextLayout::placeOf(qsizetype standIn, const QTextLine& line) const
{
    std::optional<QPointF>& place = m_places[standIn];
    if (!place) {
        const int at = m_standIns[standIn].at;
        place = QPointF(std::min(line.cursorToX(at), line.cursorToX(at, QTextLine::Trailing)),
                        line.y() + line.ascent());
    }
    return *place;
}

void EmojiTextLayout::replaceEmoji(EmojiGlyphs& glyphs)
{
    m_standIns.clear();
    m_emojiFont = glyphs.emojiFont();
    if (!m_emojiFont.isValid())
        return;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1;
         start = end, end = graphemes.toNextBoundary()) {
        // Qt parts the two letters of a flag that follows a joined sequence, though it draws them as one.
        if (EmojiGlyphs::isRegionLetter(QStringView(m_text).sliced(start, end - start))) {
            const qsizetype next = graphemes.toNextBoundary();
            if (next != -1 && EmojiGlyphs::isRegionLetter(QStringView(m_text).sliced(end, next - end)))
                end = next;
            else
                graphemes.setPosition(end);
        }
        if (const auto glyph = glyphs.glyph(QStringView(m_text).sliced(start, end - start)))
            m_standIns.append({0, start, end - start, glyph->index, glyph->advance, glyph->standIn});
    }
}

QString EmojiTextLayout::joinStandIns()
{
    QString shown;
    shown.reserve(m_text.size());
    qsizetype from = 0;
    for (StandIn& standIn : m_standIns) {
        shown += QStringView(m_text).sliced(from, standIn.from - from);
        standIn.at = int(shown.size());
        shown += standIn.character;
        from = standIn.from + standIn.length;
    }
    shown += QStringView(m_text).sliced(from);
    return shown;
}

bool EmojiTextLayout::dropThoseThatBreakOtherwise(const QString& shown)
{
    if (m_standIns.isEmpty())
        return false;
    QList<bool> drop(m_standIns.size(), false);
    // The text's breaks in the places of the lines' text; one inside an emoji drops its stand-in.
    QList<Break> expected;
    qsizetype next = 0;
    qsizetype removed = 0;
    for (const Break& textBreak : breaksOf(m_text)) {
        for (; next < m_standIns.size() && m_standIns[next].from + m_standIns[next].length <= textBreak.at;
             ++next)
            removed += m_standIns[next].length - 1;
        if (next < m_standIns.size() && m_standIns[next].from < textBreak.at)
            drop[next] = true;
        else
            expected.append({textBreak.at - removed, textBreak.reasons});
    }
    const QList<Break> found = breaksOf(shown);
    // Where the two differ, the stand-in after the place goes, or else the one before it.
    const auto dropAround = [&](qsizetype at) {
        const auto after = std::partition_point(m_standIns.cbegin(), m_standIns.cend(),
                                                [=](const StandIn& each) { return each.at < at; });
        if (after != m_standIns.cend() && after->at == at)
            drop[after - m_standIns.cbegin()] = true;
        else if (after != m_standIns.cbegin() && std::prev(after)->at == at - 1)
            drop[std::prev(after) - m_standIns.cbegin()] = true;
    };
    auto one = expected.cbegin();
    auto other = found.cbegin();
    while (one != expected.cend() || other != found.cend()) {
        if (other == found.cend() || (one != expected.cend() && one->at < other->at)) {
            dropAround((one++)->at);
        } else if (one == expected.cend() || other->at < one->at) {
            dropAround((other++)->at);
        } else {
            if (one->reasons != other->reasons)
                dropAround(one->at);
            ++one;
            ++other;
        }
    }
    QList<StandIn> kept;
    for (qsizetype index = 0; index < m_standIns.size(); ++index)
        if (!drop[index])
            kept.append(m_standIns[index]);
    const bool dropped = kept.size() < m_standIns.size();
    m_standIns = std::move(kept);
    return dropped;
}

void EmojiTextLayout::setFormats(const EmojiGlyphs& glyphs)
{
    QList<QTextLayout::FormatRange> formats;
    for (const StandIn& standIn : m_standIns) {
        const double spacing = standIn.advance - glyphs.advanceOf(standIn.character);
        if (!formats.isEmpty() && formats.back().start + formats.back().length == standIn.at
            && formats.back().format.fontLetterSpacing() == spacing) {
            ++formats.back().length;
            continue;
        }
        QTextCharFormat format;
        format.setForeground(Qt::transparent);
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(spacing);
        formats.append({standIn.at, 1, format});
    }
    m_lines.setFormats(formats);
}
