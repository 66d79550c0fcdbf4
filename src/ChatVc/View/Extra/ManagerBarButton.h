#pragma once

#include "platform/ui/Button.h"

class Badge;

/// The butler chat's way to the manager, with the number of the manager's unread messages.
class ManagerBarButton : public Button {
public:
    ManagerBarButton();

    void setUnread(qint64 count);

private:
    Badge* m_badge;
};
