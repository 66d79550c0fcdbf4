#include "messaging/content/RCCustomVoiceMessage.h"
#include "messaging/content/RCImgMessage.h"
#include "messaging/model/ServeNb.h"
#include "messaging/model/StatusOfPay.h"
#include "messaging/model/StatusOfSend.h"
#include "support/Ui.h"

#include <gtest/gtest.h>

TEST(Vocabulary, RawValuesWithoutACaseGiveNone)
{
    for (const int gap : {-1, 1, 6, 7, 8, 10})
        EXPECT_FALSE(statusOfPayFrom(gap)) << gap;
    EXPECT_EQ(statusOfPayFrom(9), StatusOfPay::Experied);
    EXPECT_FALSE(statusOfSendFrom(3));
    EXPECT_EQ(statusOfSendFrom(2), StatusOfSend::sending);
    EXPECT_FALSE(serveNbFrom("星巴克 "));
    EXPECT_EQ(serveNbFrom(rawValue(ServeNb::orderTicket)), ServeNb::orderTicket);
}

TEST(VoiceMessage, EncodesItsLengthOnlyWithAKey)
{
    EXPECT_EQ(RCCustomVoiceMessage::messageInit("i/1", 7).encode(), R"({"duration":7,"url":"i/1"})");
    EXPECT_EQ(RCCustomVoiceMessage::messageInit("", 5).encode(), "{}");
}

TEST(VoiceMessage, DecodesWhatItCan)
{
    const std::tuple<QByteArray, std::optional<QString>, qint64> cases[] = {
        {R"({"url":"k","duration":2.9})", "k", 2},
        {R"({"duration":3})", {}, 3},
        {R"({"url":1,"duration":"3"})", {}, 0},
        {R"({"duration":1e300})", {}, 0},
        {"[1]", {}, 0},
        {"{", {}, 0},
    };
    for (const auto& [data, url, duration] : cases) {
        RCCustomVoiceMessage content;
        content.decodeWithData(data);
        EXPECT_EQ(content.voiceUrl, url) << data.toStdString();
        EXPECT_EQ(content.duration, duration) << data.toStdString();
    }
}

TEST(ImgMessage, DecodesOnlyAQuotedObject)
{
    EXPECT_EQ(RCImgMessage::messageWithImgUrl("").encode(), "{}");
    RCImgMessage content;
    for (const char* data : {R"({"imageUri":"a"})", R"("{\"imageUri\":1}")", R"("[]")", "", "]["})
        content.decodeWithData(data);
    EXPECT_FALSE(content.imageUri);
    content.decodeWithData(R"("{\"imageUri\":\"a\",\"other\":1}")");
    EXPECT_EQ(content.encode(), R"({"imageUri":"a"})");
}
