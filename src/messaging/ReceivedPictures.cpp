#include "messaging/ReceivedPictures.h"

#include "foundation/api/ZQConfig.h"
#include "foundation/util/SharedValues.h"
#include "platform/chat/Contents.h"
#include "platform/core/Background.h"
#include "platform/core/Console.h"
#include "platform/core/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageLoader.h"

ReceivedPictures::ReceivedPictures(Callback<const ChatMessage&> arrived)
    : m_arrived(std::move(arrived))
{
}

void ReceivedPictures::add(const ChatMessage& message)
{
    const QString key = message.contentAs<ImageContent>()->key;
    m_queue << Entry{message, imageHostURL() + key + "?imageMogr2/size-limit/20k",
                     localMediaPathForMessage(message.messageId, false)};
    if (m_queue.size() == 1) {
        Console::line("从0开始");
        downLoadImg(0);
    }
}

void ReceivedPictures::downLoadImg(qsizetype index)
{
    ImageLoader::shared().load(QUrl(m_queue[index].address),
                               {this, [this, index](const QImage& picture) { save(index, picture); }});
}

void ReceivedPictures::save(qsizetype index, const QImage& picture)
{
    if (!picture.isNull())
        Console::line("取：" + m_queue[index].address);
    const auto encodeAndWrite = [picture, path = m_queue[index].path] {
        const QByteArray bytes = ImageCodec::jpeg(picture, 1.0);
        // A picture without a file is still announced: its bubble then loads it from the image host.
        if (!bytes.isEmpty())
            std::ignore = Files::write(path, bytes);
        return !bytes.isEmpty();
    };
    runInBackground(encodeAndWrite, {this, [this, index](bool encoded) { finish(index, encoded); }});
}

void ReceivedPictures::finish(qsizetype index, bool encoded)
{
    const Entry entry = m_queue[index];
    const bool sameMember = entry.path == localMediaPathForMessage(entry.message.messageId, false);
    if (encoded && sameMember)
        m_arrived(entry.message);

    if (index + 1 < m_queue.size()) {
        Console::line(QString("准备对%1操作").arg(index + 1));
        downLoadImg(index + 1);
    } else {
        m_queue.clear();
        Console::line("初始化");
    }
}
