#include "foundation/account/Bulter.h"

#include "foundation/util/Json.h"

Bulter& Bulter::initBulter(const QString& aTargetId, const QString& aAvatar, const QString& aNickname,
                           qint64 aType)
{
    targetId = aTargetId;
    avatar = aAvatar;
    nickname = aNickname;
    type = aType;
    return *this;
}

void Bulter::setValuesForKeys(const QJsonObject& dictionary)
{
    Json::fill(*this, dictionary);
    if (dictionary["staffType"].isDouble())
        type = Json::integer(dictionary["staffType"]);
}
