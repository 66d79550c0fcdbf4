#include "ChatVc/Conversation.h"

#include "ChatVc/MessageMedia.h"
#include "ChatVc/MessageSender.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "messaging/MDataBase.h"
#include "messaging/MRCIM.h"
#include "messaging/Mbulter.h"
#include "messaging/model/ServeMsgType.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"

#include <algorithm>

namespace {

/// The butler chat stays open under the manager's, and a closed one lives until it has slid away.
QList<const Conversation*> openConversations;

Mbulter& registry()
{
    return Mbulter::shareMbulterManager();
}

bool isButlerChange(const ChatMessage& message)
{
    return MRCIM::getServeMsgType(message) == qint64(ServeMsgType::ChangeBulter)
           && MRCIM::extraOf(message)->contains("targetId");
}

/// The greeting outlives a sign-out, and is not for the next member on this device.
QString storedGreeting()
{
    const QString greeted = UserDefaults::text(DefaultsKey::helloWordsMember);
    const bool isForAnother = !greeted.isEmpty() && greeted != UserModel::shareManager().id;
    return isForAnother ? QString() : UserDefaults::text(DefaultsKey::helloWords);
}

} // namespace

Conversation::Conversation(TableviewDelegateQmr* transcript)
    : QObject(transcript)
    , m_transcript(transcript)
    , m_kind(registry().targetTypeNow())
{
    const MessageSender* sender = &MessageSender::shared();
    connect(sender, &MessageSender::added, this, &Conversation::append);
    connect(sender, &MessageSender::statusChanged, this, &Conversation::changeStatus);
    connect(sender, &MessageSender::progressed, transcript, &TableviewDelegateQmr::changePercent);
    connect(sender, &MessageSender::removed, transcript, &TableviewDelegateQmr::remove);
    NotificationCenter::observe(NotificationNewMsg, this, &Conversation::receive);
    NotificationCenter::observe(NotificationRCIMLoginSuccess, this, &Conversation::startHistory);

    UserDefaults::setValue(
        m_kind == TargetType::Manager ? DefaultsKey::unreadManager : DefaultsKey::unreadNormal, qint64(0));
    openConversations << this;
    NotificationCenter::post(NotificationChatOpened);
    startHistory();
}

Conversation::~Conversation()
{
    openConversations.removeOne(this);
    if (!isOpen(m_kind)) {
        oldestId() = MRCIM::noOldestMsg;
        if (m_kind == TargetType::Manager)
            registry().setTargetTypeNow(TargetType::Normal);
    }
    if (openConversations.isEmpty())
        NotificationCenter::post(NotificationChatClosed);
}

bool Conversation::isOpen(TargetType kind)
{
    return std::ranges::find(openConversations, kind, &Conversation::m_kind) != openConversations.end();
}

void Conversation::makeCurrent() const
{
    if (registry().targetTypeNow() != m_kind)
        registry().setTargetTypeNow(m_kind);
}

bool Conversation::belongsHere(const ChatMessage& message) const
{
    // Where a member has no manager, the butler serves that conversation too.
    const bool fromPartner = registry().targetTypeNow() == m_kind && message.targetId == registry().idNow();
    return fromPartner
           || Mbulter::types().value(message.targetId, qint64(TargetType::Normal)) == qint64(m_kind);
}

void Conversation::receive(const QVariant& announcement)
{
    const std::optional<ChatMessage> message = MRCIM::announcedMsg(announcement);
    if (!message || MRCIM::isHiddenServeMsg(*message))
        return;
    if (belongsHere(*message))
        append(*message);
    else if (!message->isHistory)
        countUnread();
}

void Conversation::countUnread()
{
    const bool forManager = m_kind == TargetType::Normal;
    if (isOpen(forManager ? TargetType::Manager : TargetType::Normal))
        return;
    if (forManager)
        UserModel::addOneMsgUnreadBulterManager();
    else
        UserModel::addOneMsgUnreadBulterNormal();
    emit unreadChanged();
}

void Conversation::append(const ChatMessage& message)
{
    if (!belongsHere(message) || m_transcript->contains(message.messageId))
        return;
    if (auto row = m_newestRun.next(message))
        m_transcript->append(std::move(row));
}

void Conversation::changeStatus(qint64 msgId, StatusOfSend status)
{
    const std::optional<ChatMessage> message = MessageSender::shared().message(msgId);
    m_transcript->changeStatus(msgId, status, message ? MessageMedia::urlOrPath(*message) : QString());
}

void Conversation::startHistory()
{
    // The result of a send may have set a starting point since the last screen went.
    oldestId() = MRCIM::noOldestMsg;
    loadOlder();
    for (const ChatMessage& message : MessageSender::shared().unstored())
        append(message);
}

void Conversation::loadOlder()
{
    if (UserModel::shareManager().idMine.isEmpty())
        return;
    makeCurrent();

    std::vector<TableviewDelegateQmr::Row> rows;
    bool more = hasOlder();
    // A page may hold nothing but service messages, or ones that are here already.
    for (; more && rows.empty(); more = hasOlder())
        rows = takeOlderPage();

    const QString greeting = storedGreeting();
    if (!more && m_kind == TargetType::Normal && !greeting.isEmpty()
        && !m_transcript->contains(MMsgBasic::noId))
        rows.push_back(TranscriptRows::greeting(greeting));
    m_transcript->insertOlder(std::move(rows));
}

std::vector<MTableviewDelegateQmr::Row> Conversation::takeOlderPage()
{
    auto page = MRCIM::shareManager().getChatHistroy();
    std::ranges::reverse(page);
    TranscriptRows::Run ownRun;
    TranscriptRows::Run& run = m_transcript->list().nbOfMsg() == 0 ? m_newestRun : ownRun;

    std::vector<MTableviewDelegateQmr::Row> rows;
    for (const ChatMessage& message : page) {
        if (isButlerChange(message))
            MRCIM::shareManager().deleteMsg(message.messageId);
        else if (m_transcript->contains(message.messageId))
            continue;
        else if (auto row = run.next(message))
            rows.insert(rows.begin(), std::move(row));
    }
    return rows;
}

qint64& Conversation::oldestId() const
{
    MRCIM& manager = MRCIM::shareManager();
    return m_kind == TargetType::Manager ? manager.idOldestMsgManager : manager.idOldestMsgNormal;
}

bool Conversation::hasOlder() const
{
    return !MDataBase::getHistoryMsgIds(oldestId(), m_kind).isEmpty();
}
