#include "ChatVc/View/Extra/ManagerBarButton.h"

#include "platform/ui/Badge.h"

namespace {

constexpr QSize buttonSize{48, 44};
constexpr int badgeTop = 2;
constexpr qint64 largestCount = 99;

} // namespace

ManagerBarButton::ManagerBarButton()
    : m_badge(new Badge(this))
{
    setObjectName("managerButton");
    setAccessibleName("大管家");
    setImageName("managerCrown");
    resize(buttonSize);
    m_badge->setObjectName("managerBadge");
}

void ManagerBarButton::setUnread(qint64 count)
{
    if (count > largestCount)
        m_badge->setValue(QString("%1+").arg(largestCount));
    else
        m_badge->setValue(count > 0 ? QString::number(count) : QString());
    m_badge->move(width() - m_badge->width(), badgeTop);
}
