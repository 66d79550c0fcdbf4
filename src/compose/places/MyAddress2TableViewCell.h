#pragma once

#include "platform/list/TableViewCell.h"

#include <memory>

struct MAddress;

namespace Ui {
class MyAddress2TableViewCell;
}

/// The row of one of the member's frequent addresses.
class MyAddress2TableViewCell : public TableViewCell {
public:
    static constexpr int rowHeight = 102;

    MyAddress2TableViewCell();
    ~MyAddress2TableViewCell() override;

    /// Shows the recipient, the phone number and whether there is an identity document.
    void setAddress(const MAddress& address);
    void setChosen(bool chosen);

    bool isUpIdentification() const { return m_isUpIdentification; }
    /// Writes the identification line, but only when the value changes.
    void setIsUpIdentification(bool uploaded);
    bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool isDefault);

private:
    void showIdentification(const QString& text, const QString& warning = {});

    std::unique_ptr<Ui::MyAddress2TableViewCell> m_ui;
    bool m_isUpIdentification = false;
    bool m_isDefault = false;
};
