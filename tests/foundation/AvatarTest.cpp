#include "foundation/account/UserModel.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/ImageView.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

/// Pictures are told apart by their width.
QByteArray picture(int width)
{
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return ImageCodec::png(image);
}

class Avatar : public testing::Test {
protected:
    Avatar()
    {
        Settings::current().imageHostURL = host.url() + '/';
        member.id = "1001";
        member.setAvatar("key.png");
        host.respond("/key.png", picture(11));
    }

    static int storedWidth() { return ImageCodec::decodeFile(UserModel::imgAvatorPath()).width(); }
    static bool stores(int width)
    {
        return Ui::waitUntil([width] { return storedWidth() == width; });
    }
    bool shows(int width) const
    {
        return Ui::waitUntil([this, width] { return view.image().width() == width; });
    }

    ScriptedServer host;
    UserModel& member = UserModel::shareManager();
    ImageView view;
};

TEST_F(Avatar, IsLoadedOnceAndThenShownFromItsFile)
{
    member.getHeadImg("another-key.png", &view);
    EXPECT_EQ(view.imageName(), "headUser");
    EXPECT_TRUE(shows(11) && stores(11));
    EXPECT_EQ(UserModel::imgAvatorPath(), Files::documents() + "/msg/image/1001headUser");

    ASSERT_TRUE(Files::write(UserModel::imgAvatorPath(), picture(12)));
    member.getHeadImg("another-key.png", &view);
    EXPECT_TRUE(shows(12));
    Ui::waitForReplies();
    EXPECT_EQ(host.requests().size(), 1);
}

TEST_F(Avatar, AnotherKeyBringsItsPictureAndTheOldOneStaysUntilItHasLoaded)
{
    member.getHeadImg({}, &view);
    ASSERT_TRUE(shows(11) && stores(11));

    for (const QString& avatar : {QString("new.png"), host.url() + "/full.png"}) {
        member.setAvatar(avatar);
        member.getHeadImg(avatar, &view);
        Ui::waitForReplies();
        Ui::finishBackgroundWork();
        EXPECT_TRUE(shows(11));
        EXPECT_EQ(storedWidth(), 11);
    }
    host.respond("/full.png", picture(15));
    member.getHeadImg({}, &view);
    EXPECT_TRUE(shows(15) && stores(15));
    member.getHeadImg({}, &view);
    Ui::waitForReplies();
    EXPECT_EQ(host.requests("/full.png").size(), 2);
}

TEST_F(Avatar, ADamagedFileIsSetAsideAndLoadedAgain)
{
    ASSERT_TRUE(Files::write(UserModel::imgAvatorPath(), "half a picture"));
    host.respond("/full.png", picture(13));
    member.getHeadImg(host.url() + "/full.png", &view);
    EXPECT_TRUE(shows(13) && stores(13));
    EXPECT_EQ(Files::read(UserModel::imgAvatorPath() + ".damaged"), "half a picture");
}

TEST_F(Avatar, AFailedLoadLeavesThePlaceholderAndNoFile)
{
    host.respond("/key.png", "no picture");
    member.getHeadImg({}, &view);
    Ui::waitForReplies();
    Ui::finishBackgroundWork();
    EXPECT_EQ(view.imageName(), "headUser");
    EXPECT_FALSE(QFile::exists(UserModel::imgAvatorPath()));
}

TEST_F(Avatar, ALateDownloadReplacesNothingNewer)
{
    ImageView waiting;
    member.getHeadImg({}, &view);
    member.getHeadImg({}, &waiting);
    view.setImageName("forward");
    ASSERT_TRUE(Files::write(UserModel::imgAvatorPath(), picture(14)));

    ASSERT_TRUE(Ui::waitUntil([&] { return waiting.image().width() == 11; }));
    Ui::finishBackgroundWork();
    EXPECT_EQ(view.imageName(), "forward");
    EXPECT_EQ(storedWidth(), 14);
}

} // namespace
