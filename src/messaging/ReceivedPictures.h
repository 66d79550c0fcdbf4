#pragma once

#include "platform/chat/ChatMessage.h"
#include "platform/core/Callback.h"

#include <QImage>
#include <QList>
#include <QObject>

/// Downloads received pictures into their local files, one at a time and in the order of their arrival.
class ReceivedPictures : public QObject {
public:
    /// `arrived` gets each message once its file is written; one whose picture cannot be had is skipped.
    explicit ReceivedPictures(Callback<const ChatMessage&> arrived);

    /// The message's content is a picture.
    void add(const ChatMessage& message);

private:
    struct Entry {
        ChatMessage message;
        QString address;
        QString path; ///< Fixed on arrival, since it holds the id of the member for whom the picture is.
    };

    void downLoadImg(qsizetype index);
    void save(qsizetype index, const QImage& picture);
    void finish(qsizetype index, bool encoded);

    Callback<const ChatMessage&> m_arrived;
    QList<Entry> m_queue; ///< Only ever emptied as a whole, so an index stays valid.
};
