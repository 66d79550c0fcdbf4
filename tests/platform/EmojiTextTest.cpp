#include "platform/ui/EmojiTextLayout.h"
#include "platform/ui/Fonts.h"

#include <QGlyphRun>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int bubbleWidth = 225;
constexpr double lineHeight = 21;

/// Every emoji of the keyboard, sequences of every kind, and emoji amid words, figures and punctuation.
const QStringList& texts()
{
    static const QStringList all{
        QStringList{"😀😁😂😃😄😅😆😇😈👿😉😊", "☺️😋😌😍😎😏😐😑😒😓😔😕", "😖😗😘😙😚😛😜😝😞😟😠😡",
                    "😢😣😤😥😦😧😨😩😪😫😬😭", "😮😯😰😱😲😳😴😵😶😷👦👧", "👨👩👮👼🎅👻💩👽💏👏👍👎",
                    "👌✌️👊✊💪👐🙏🌷🌹🌻🐭🐯", "🐰🐘🐱🐴🐑🐓🐫🐷🐶🐼🐵🐲",
                    "🐠🐄🐝🐞⚡🌙☀️💦☔🌚🌝🍎",
                    "🍉🍌🍇🍗🍚🍵🍻🎂🎁🎉❤️💔",
                    "💘🚦🚕🚊✈️💰💊💣🔫㊗️🚫🔞", "📢🚅🚧🚲🏥🏢🏡📬⚽🏀✅❌",
                    "⚠️▶️🔵❔❕"}
            .join(""),
        QStringList{"一家人👨‍👩‍👧到了🇨🇳，",
                    "赞👍🏽！请按1️⃣或#️⃣。", "👨‍🦰‍👽不是一个。"}
            .join(""),
        "Room 😀 at 7:30 (⚡fast⚡) ✅ done, ❌no!! 5€😀% $😀 “😀” 😀… 😀—😀 ok😀ok",
        "好的😀\n已为您订好🎉🎉🎉\n\n明早见🌹",
        QString("请把湖景套房的预订确认发给我🙏").repeated(12),
        "\u05e9\u05dc\u05d5\u05dd 😀 \u05e2\u05d5\u05dc\u05dd 🎉 abc",
    };
    return all;
}

QTextOption bubbleOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

template <typename Layout>
void breakIntoLines(Layout& layout)
{
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(bubbleWidth);
        line.setPosition({0, top});
        top += lineHeight;
    }
    layout.endLayout();
}

QString shown(const QString& text)
{
    return QString(text).replace('\n', QChar::LineSeparator);
}

/// As the bubble is painted, at the given number of device pixels to a point.
template <typename Draw>
QImage painted(int lines, double scale, const Draw& draw)
{
    QImage image(QSize(bubbleWidth + 20, int(lines * lineHeight) + 10) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(33, 32, 37));
    draw(painter);
    return image;
}

/// The largest difference of a channel between two pictures of one size.
int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    return largest;
}

QStringList familiesDrawn(const QTextLayout& layout)
{
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName();
    return families;
}

} // namespace

TEST(EmojiText, BreaksAndPaintsAsTheFontDoes)
{
    const QFont font = Fonts::system(16);
    for (const QString& text : texts()) {
        QTextLayout plain(shown(text), font);
        plain.setTextOption(bubbleOption());
        breakIntoLines(plain);
        EmojiTextLayout emoji;
        emoji.setText(shown(text), font, bubbleOption());
        breakIntoLines(emoji);

        ASSERT_EQ(emoji.lineCount(), plain.lineCount()) << text.toStdString();
        for (int index = 0; index < plain.lineCount(); ++index) {
            const QTextLine line = emoji.lineAt(index);
            EXPECT_EQ(emoji.textPosition(line.textStart()), plain.lineAt(index).textStart())
                << text.toStdString();
            EXPECT_EQ(line.naturalTextWidth(), plain.lineAt(index).naturalTextWidth()) << text.toStdString();
        }
        for (const double scale : {1.0, 2.0}) {
            const QPointF origin(10, 5);
            const QImage expected =
                painted(plain.lineCount(), scale, [&](QPainter& painter) { plain.draw(&painter, origin); });
            const QImage drawn =
                painted(plain.lineCount(), scale, [&](QPainter& painter) { emoji.draw(painter, origin); });
            EXPECT_LE(largestDifference(drawn, expected), 2) << text.toStdString() << " at " << scale;
        }
    }
}

TEST(EmojiText, MeasuresNoPictureOfTheEmojiFontWhileBreakingLines)
{
    EmojiTextLayout layout;
    layout.setText(texts().front() + "一家人👨‍👩‍👧🇨🇳👍🏽", Fonts::system(16),
                   bubbleOption());
    breakIntoLines(layout);
    EXPECT_FALSE(familiesDrawn(layout.lines()).contains(Fonts::emojiFamily));
    EXPECT_EQ(layout.text(), texts().front() + "一家人👨‍👩‍👧🇨🇳👍🏽");
}

TEST(EmojiText, MapsEachPlaceOfTheLinesBackToTheText)
{
    const QString text = "a😀b👨‍👩‍👧c🇨🇳d";
    EmojiTextLayout layout;
    layout.setText(text, Fonts::system(16), bubbleOption());
    breakIntoLines(layout);
    ASSERT_EQ(layout.lines().text().size(), 7);
    const QList<qsizetype> places{0, 1, 3, 4, 12, 13, 17, 18};
    for (int at = 0; at < places.size(); ++at)
        EXPECT_EQ(layout.textPosition(at), places[at]) << at;
}
