#include "messaging/model/ServeNb.h"

#include <QStringList>

namespace {

/// In the order of the cases.
const QStringList names{"手机充值", "生活缴费", "星巴克",   "预约快递",
                        "提醒业务", "餐厅预定", "酒店预约", "预约电影票"};

} // namespace

QString rawValue(ServeNb service)
{
    return names.at(int(service));
}

std::optional<ServeNb> serveNbFrom(const QString& rawValue)
{
    const qsizetype index = names.indexOf(rawValue.normalized(QString::NormalizationForm_C));
    return index < 0 ? std::nullopt : std::optional(ServeNb(index));
}
