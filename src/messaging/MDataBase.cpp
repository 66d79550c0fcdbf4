#include "messaging/MDataBase.h"

#include "foundation/util/databaseGet.h"
#include "messaging/Mbulter.h"

namespace {

constexpr int integerColumn = 0;
constexpr int textColumn = 1;

QStringList butlersOf(TargetType kind)
{
    return Mbulter::types().keys(qint64(kind));
}

} // namespace

QList<qint64> MDataBase::getHistoryMsgIds(qint64 oldestId, TargetType kind)
{
    const QString statement =
        "SELECT id FROM RCT_MESSAGE where id<? " + getTargetFilter(kind) + " ORDER BY id desc  LIMIT 10";
    const QStringList parameters = QStringList{QString::number(oldestId)} + butlersOf(kind);

    QList<qint64> ids;
    for (const QVariant& id :
         databaseGet().getR2(statement, parameters, {integerColumn}).value_or(QVariantList()))
        ids << id.toLongLong();
    return ids;
}

QString MDataBase::getTargetFilter(TargetType kind)
{
    // The target is the butler in both directions; asking for the sender too would defeat the index.
    const QStringList marks(butlersOf(kind).size(), "?");
    return marks.isEmpty() ? QString() : "and target_id IN (" + marks.join(',') + ")";
}

QStringList MDataBase::getPartnerIds()
{
    // Hops through the index from one partner to the next, where DISTINCT would read an entry per message.
    const QString statement = R"(WITH RECURSIVE hop(partner) AS (
            SELECT min(target_id) FROM RCT_MESSAGE
            UNION SELECT (SELECT min(target_id) FROM RCT_MESSAGE WHERE target_id > partner) FROM hop)
        SELECT partner FROM hop WHERE partner NOT NULL)";
    return QVariant(databaseGet().getR2(statement, {}, {textColumn}).value_or(QVariantList())).toStringList();
}
