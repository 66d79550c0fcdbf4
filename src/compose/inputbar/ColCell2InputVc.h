#pragma once

#include <QWidget>

class ImageView;
class Label;

/// A tile of the more-actions panel.
class ColCell2InputVc : public QWidget {
    Q_OBJECT

public:
    explicit ColCell2InputVc(QWidget* parent);

    /// Without a title the cell is blank, and takes no tap.
    void showTile(const QString& title, const QString& imageName);

private:
    ImageView* m_imgOfMoreAction = nullptr;
    Label* m_lblOfMoreAction = nullptr;
};
