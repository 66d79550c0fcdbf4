#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"

class TextField;

/// One row of the sign-in form: an icon and a field on a dark plate.
class SignInRow : public Panel {
    Q_OBJECT

public:
    static constexpr int rowHeight = 44;

    SignInRow(const QString& imageName, const QString& placeholder, QWidget* parent);

    TextField* field() const { return m_field; }
    QString text() const;

    /// Gives a button the look of the rows.
    static void initLblLayer(Button* button);

private:
    TextField* m_field;
};
