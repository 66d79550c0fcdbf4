#pragma once

#include "platform/ui/Panel.h"

/// A sheet, alert or menu: it covers the whole window, above the screens, and closes itself.
class Overlay : public Panel {
    Q_OBJECT

public:
    Overlay();

    /// Hands the overlay to the window, which owns it from then on.
    void showInWindow();
    /// Takes it off the window at once and deletes it.
    void remove();
    /// Esc.
    virtual void cancel() { remove(); }
};
