#include "platform/image/ImageCodec.h"
#include "platform/image/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QCoreApplication>
#include <QPainter>

#include <gmock/gmock.h>

namespace {

QImage plain(const QColor& color, QSize size = {40, 20})
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

/// A JPEG, 80 × 40 with a black left half, whose EXIF block asks for a quarter turn clockwise.
QByteArray sidewaysJpeg()
{
    QImage picture = plain(Qt::white, {80, 40});
    QPainter(&picture).fillRect(0, 0, 40, 40, Qt::black);
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008"
                                                "0001 0112 0003 00000001 00060000 00000000");
    return ImageCodec::jpeg(picture, 1).insert(2, exif);
}

/// A small JPEG that claims to be 50,000 pixels square.
QByteArray hugeJpeg()
{
    QByteArray bytes = ImageCodec::jpeg(plain(Qt::red), 1);
    return bytes.replace(bytes.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("c350c350"));
}

} // namespace

TEST(ImageCodec, TurnsAPictureUprightAndScalesItOnlyDown)
{
    const QImage upright = ImageCodec::decode(sidewaysJpeg());
    ASSERT_EQ(upright.size(), QSize(40, 80));
    EXPECT_LT(upright.pixelColor(20, 10).lightness(), 20);
    EXPECT_GT(upright.pixelColor(20, 70).lightness(), 235);

    EXPECT_EQ(ImageCodec::decode(sidewaysJpeg(), {{10, 100}}).size(), QSize(10, 20));
    EXPECT_EQ(ImageCodec::decode(sidewaysJpeg(), {{20, 20}, Qt::KeepAspectRatioByExpanding}).size(),
              QSize(20, 40));
    EXPECT_EQ(ImageCodec::decode(sidewaysJpeg(), {{500, 500}}).size(), QSize(40, 80));
}

TEST(ImageCodec, RefusesWhatIsNoRasterPictureOrTooLarge)
{
    const QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<html>"), drawing, hugeJpeg()})
        EXPECT_TRUE(ImageCodec::decode(bytes, {{100, 100}}).isNull()) << bytes.left(8).toHex().data();
}

TEST(ImageCodec, WritesWhatIsTransparentAsWhite)
{
    EXPECT_EQ(ImageCodec::decode(ImageCodec::jpeg(plain(Qt::transparent), 0)).pixelColor(5, 5), Qt::white);
    EXPECT_TRUE(ImageCodec::jpeg({}, 1).isEmpty());
}

TEST(ImageLoader, SharesADownloadAndKeepsOnlyWhatFitsItsCache)
{
    ScriptedServer server;
    server.respond(".png", ImageCodec::png(plain(Qt::red)));
    ImageLoader loader(2 * plain(Qt::red).sizeInBytes());
    const auto load = [&](const QStringList& names) {
        qsizetype pictures = 0;
        for (const QString& name : names)
            loader.load(server.url() + name,
                        {qApp, [&](const QImage& picture) { pictures += !picture.isNull(); }});
        EXPECT_TRUE(Ui::waitUntil([&] { return pictures == names.size(); }));
    };

    load({"/a.png", "/a.png"});
    load({"/a.png"});
    EXPECT_EQ(server.requests("/a.png").size(), 1);

    load({"/b.png", "/c.png"});
    load({"/a.png"});
    EXPECT_EQ(server.requests("/a.png").size(), 2);
}

TEST(ImageLoader, AFailureLeavesThePlaceholderAndIsTriedAgain)
{
    ScriptedServer server;
    ImageView view;
    const auto fill = [&] {
        std::optional<QImage> result;
        ImageLoader::shared().fill(&view, server.url() + "/a.png", plain(Qt::gray),
                                   {qApp, [&](const QImage& picture) { result = picture; }});
        return Ui::waitUntil([&] { return result.has_value(); }) && !result->isNull();
    };

    server.respond("/a.png", ImageCodec::png(plain(Qt::red)), 404);
    EXPECT_FALSE(fill());
    EXPECT_EQ(view.image().pixelColor(0, 0), Qt::gray);

    server.respond("/a.png", ImageCodec::png(plain(Qt::red)));
    EXPECT_TRUE(fill());
    EXPECT_EQ(view.image().pixelColor(0, 0), Qt::red);
}

TEST(ImageLoader, AReusedViewNeverGetsAnEarlierRequestsPicture)
{
    ScriptedServer server;
    server.hold("/slow.png");
    server.respond("/fast.png", ImageCodec::png(plain(Qt::blue)));
    const QUrl slow = server.url() + "/slow.png";
    ImageLoader& loader = ImageLoader::shared();
    ImageView refilled;
    ImageView cleared;
    auto gone = std::make_unique<ImageView>();
    for (ImageView* view : {&refilled, &cleared, gone.get()})
        loader.fill(view, slow, {}, {qApp, [] { ADD_FAILURE() << "A dropped request completed"; }});

    loader.fill(&refilled, server.url() + "/fast.png");
    cleared.setImage({});
    gone.reset();
    ASSERT_TRUE(Ui::waitUntil([&] { return !refilled.image().isNull(); }));
    server.waitForRequest("/slow.png").respond(ImageCodec::png(plain(Qt::red)));
    ASSERT_TRUE(Ui::waitUntil([&] { return !loader.cached(slow).isNull(); }));

    EXPECT_EQ(refilled.image().pixelColor(0, 0), Qt::blue);
    EXPECT_TRUE(cleared.image().isNull());
}
