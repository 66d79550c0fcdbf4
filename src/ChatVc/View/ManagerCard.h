#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Overlay.h"

/// The card that invites the member to summon the manager. A tap beside it closes it.
class ManagerCard : public Overlay {
public:
    static void show(const Callback<>& summoned);

private:
    explicit ManagerCard(const Callback<>& summoned);

    void addTexts(QWidget* card);
    void addButtons(QWidget* card, const Callback<>& summoned);
};
