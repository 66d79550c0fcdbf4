#pragma once

#include <QWidget>

class ImageView;
class Label;

/// A key of the emoji panels, or a tab of their menu.
class ColCell1InputVc : public QWidget {
    Q_OBJECT

public:
    explicit ColCell1InputVc(QWidget* parent);

    /// An emoji, the delete mark or nothing.
    void showKey(const QString& text);
    void showTab(const QString& title, bool selected);

private:
    ImageView* m_imgv = nullptr;
    Label* m_lbOfEmoji = nullptr;
};
