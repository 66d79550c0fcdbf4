#pragma once

#include "foundation/account/TargetType.h"

#include <QList>
#include <QStringList>

/// Pages the messaging client's store across all the butlers who have served one kind of conversation.
namespace MDataBase {

/// The ids of at most ten messages older than `oldestId`, newest first.
QList<qint64> getHistoryMsgIds(qint64 oldestId, TargetType kind);

/// The condition on the partner, with one parameter for each butler of the kind; empty when none is known.
QString getTargetFilter(TargetType kind);

/// Everybody with whom the store holds a conversation.
QStringList getPartnerIds();

} // namespace MDataBase
