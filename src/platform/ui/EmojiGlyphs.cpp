#include "platform/ui/EmojiGlyphs.h"

#include "platform/ui/Fonts.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <map>

namespace {

/// More than there are emoji; what comes after is left to the font, so that no text can grow the cache.
constexpr qsizetype mostGlyphs = 8192;
constexpr double roomyLine = 1e6;
/// Where the horizontal header holds the number of advances in the table of horizontal metrics, whose
/// entries are an advance and a bearing, two bytes each.
constexpr qsizetype metricsCountOffset = 34;
constexpr qsizetype longMetricSize = 4;
/// Asks for the emoji's picture where a character has a picture and a letter.
constexpr char32_t emojiSelector = 0xfe0f;
/// Characters of the text family that break lines as an ideograph, a letter and an exclamation mark do;
/// most emoji break as one of them, and the rest nearly as one.
constexpr std::array standInsToTry{QChar(u'〓'), QChar(u'#'), QChar(u'!')};
/// One of each kind of character that line breaking tells apart, to try an emoji's breaks against.
const QStringList& neighbours()
{
    static const QStringList all =
        QString("a 1 一 ( ) ! , $ % - … 々 ぁ 가 \u00a0 \u200b — \" ' / 👍 　 ー ? ; 」 「 · ‐ ‼").split(' ');
    return all;
}

/// Where a line may break before and after the text, beside each of the neighbours.
QList<int> breaksBeside(const QString& text)
{
    QList<int> breaks;
    for (const QString& neighbour : neighbours()) {
        const QString context = neighbour + text + neighbour;
        QTextBoundaryFinder boundaries(QTextBoundaryFinder::Line, context);
        for (const qsizetype at : {neighbour.size(), neighbour.size() + text.size()}) {
            boundaries.setPosition(at);
            breaks.append(boundaries.isAtBoundary() ? int(boundaries.boundaryReasons()) : -1);
        }
    }
    return breaks;
}

/// Lays the text out in one line, and returns that line.
QTextLine layOutInOneLine(QTextLayout& layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(roomyLine);
    layout.endLayout();
    return line;
}

double widthOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    return layOutInOneLine(layout).naturalTextWidth();
}

QFont emojiAlone(QFont font)
{
    font.setFamilies({Fonts::emojiFamily});
    return font;
}

} // namespace

EmojiGlyphs& EmojiGlyphs::of(const QFont& font)
{
    static std::map<QString, std::unique_ptr<EmojiGlyphs>> all;
    auto& glyphs = all[font.key() + font.families().join(',')];
    if (!glyphs)
        glyphs.reset(new EmojiGlyphs(font));
    return *glyphs;
}

EmojiGlyphs::EmojiGlyphs(const QFont& font)
    : m_font(font)
{
    if (font.families() != QStringList{font.families().value(0), Fonts::emojiFamily})
        return;
    m_text = QRawFont::fromFont(font);
    m_emoji = QRawFont::fromFont(emojiAlone(font));
    if (m_emoji.familyName() != Fonts::emojiFamily) {
        m_emoji = {};
        return;
    }
    const QByteArray header = m_emoji.fontTable("hhea");
    if (header.size() >= metricsCountOffset + 2) {
        const auto count = qFromBigEndian<quint16>(header.constData() + metricsCountOffset);
        m_horizontalMetrics = m_emoji.fontTable("hmtx").left(count * longMetricSize);
    }
    for (const QChar standIn : standInsToTry)
        if (m_text.supportsCharacter(standIn))
            m_standIns.append({standIn, widthOf(standIn, font), breaksBeside(standIn)});
    m_blankSelector = isBlank(QString(QChar(emojiSelector)));
}

double EmojiGlyphs::advanceOf(QChar standIn) const
{
    const auto found = std::ranges::find(m_standIns, standIn, &StandIn::character);
    return found == m_standIns.cend() ? 0 : found->advance;
}

bool EmojiGlyphs::isRegionLetter(QStringView grapheme)
{
    constexpr char32_t firstLetter = 0x1f1e6;
    constexpr char32_t lastLetter = 0x1f1ff;
    if (grapheme.size() != 2 || !grapheme[0].isHighSurrogate())
        return false;
    const char32_t character = QChar::surrogateToUcs4(grapheme[0], grapheme[1]);
    return character >= firstLetter && character <= lastLetter;
}

std::optional<EmojiGlyphs::Glyph> EmojiGlyphs::glyph(QStringView grapheme)
{
    if (!m_emoji.isValid() || grapheme.isEmpty() || grapheme.front().unicode() < 0x80)
        return {};
    const char32_t first = grapheme.front().isHighSurrogate() && grapheme.size() > 1
                               ? QChar::surrogateToUcs4(grapheme[0], grapheme[1])
                               : grapheme.front().unicode();
    // What the text family has, it draws itself.
    if (m_text.supportsCharacter(first) || !m_emoji.supportsCharacter(first))
        return {};
    const QString key = grapheme.toString();
    if (const auto known = m_glyphs.constFind(key); known != m_glyphs.cend())
        return *known;
    const std::optional<Glyph> found = measure(key);
    if (m_glyphs.size() < mostGlyphs)
        m_glyphs.insert(key, found);
    return found;
}

std::optional<EmojiGlyphs::Glyph> EmojiGlyphs::measure(const QString& grapheme)
{
    // Whether a letter of a flag pairs with the next depends on the text around it.
    const std::optional<QChar> standIn = isRegionLetter(grapheme) ? std::nullopt : standInFor(grapheme);
    if (!standIn)
        return {};
    const QList<uint> characters = grapheme.toUcs4();
    std::optional<Glyph> found;
    if (characters.size() == 1)
        found = measureOne(grapheme);
    else if (characters.size() == 2 && characters.back() == emojiSelector && m_blankSelector)
        found = measureOne(grapheme.chopped(1));
    else
        found = measureSequence(grapheme);
    if (found)
        found->standIn = *standIn;
    return found;
}

std::optional<EmojiGlyphs::Glyph> EmojiGlyphs::measureOne(const QString& character)
{
    const QList<quint32> indexes = m_emoji.glyphIndexesForString(character);
    if (indexes.size() != 1 || indexes.front() == 0)
        return {};
    const quint16 design = designAdvance(indexes.front());
    if (design == 0)
        return {};
    // Pictures of one design advance are measured as one, which spares decoding each of them.
    auto advance = m_advances.find(design);
    if (advance == m_advances.end())
        advance = m_advances.emplace(design, m_emoji.advancesForGlyphIndexes(indexes).front().x()).first;
    return Glyph{indexes.front(), advance->second, {}};
}

/// In the font's units, as its table of horizontal metrics gives it; 0 where the table gives none.
quint16 EmojiGlyphs::designAdvance(quint32 glyph) const
{
    const qsizetype metrics = m_horizontalMetrics.size() / longMetricSize;
    if (metrics == 0)
        return 0;
    const qsizetype entry = std::min<qsizetype>(glyph, metrics - 1) * longMetricSize;
    return qFromBigEndian<quint16>(m_horizontalMetrics.constData() + entry);
}

/// The stand-in that breaks most nearly as the grapheme; the layout drops one wherever it breaks otherwise.
std::optional<QChar> EmojiGlyphs::standInFor(const QString& grapheme) const
{
    if (m_standIns.isEmpty())
        return {};
    const QList<int> breaks = breaksBeside(grapheme);
    const auto differences = [&](const StandIn& standIn) {
        qsizetype count = 0;
        for (qsizetype index = 0; index < breaks.size(); ++index)
            count += breaks[index] != standIn.breaks[index];
        return count;
    };
    return std::ranges::min(m_standIns, {}, differences).character;
}

/// Whether the font draws the text without ink or advance, whatever font of its fallbacks that takes.
bool EmojiGlyphs::isBlank(const QString& text) const
{
    QTextLayout layout(text, m_font);
    if (layOutInOneLine(layout).naturalTextWidth() != 0)
        return false;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (run.rawFont().familyName() == Fonts::emojiFamily
                || !run.rawFont().pathForGlyph(glyph).isEmpty())
                return false;
    return true;
}

/// A sequence of characters is one emoji where the font joins them into one picture, and what else it draws
/// for them takes no room and shows nothing, such as a variation selector.
std::optional<EmojiGlyphs::Glyph> EmojiGlyphs::measureSequence(const QString& grapheme) const
{
    QTextLayout layout(grapheme, m_font);
    const double width = layOutInOneLine(layout).naturalTextWidth();
    std::optional<Glyph> picture;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const bool fromEmoji = run.rawFont().familyName() == Fonts::emojiFamily
                               && run.rawFont().pixelSize() == m_emoji.pixelSize();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype index = 0; index < indexes.size(); ++index) {
            if (fromEmoji && !picture && positions[index].x() == 0)
                picture = Glyph{indexes[index], width, {}};
            else if (fromEmoji || positions[index].x() != width
                     || !run.rawFont().pathForGlyph(indexes[index]).isEmpty())
                return {};
        }
    }
    return picture;
}
