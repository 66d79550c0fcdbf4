#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Overlay.h"

/// The action sheet: a button for each title, the first lowest, above "取消". Show it with `showInWindow`.
class ZQ_Sheet : public Overlay {
    Q_OBJECT

public:
    explicit ZQ_Sheet(const QStringList& titleArr);

    /// Receives the tapped title's index. The sheet stays until `hiddenSheet`.
    Callback<int> Click;

    void hiddenSheet();
    void cancel() override { hiddenSheet(); }

private:
    void makeBaseUIWithTitleArr(const QStringList& titleArr);
    void createBtnWithTitle(const QString& title, int top, const Callback<>& action);
    void click(int index);

    Panel* m_bgkView;
    bool m_leaving = false;
};
