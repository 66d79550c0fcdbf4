#pragma once

#include <QString>

class ViewController;

/// Tells the member with a toast when the network changes. The first status is told only when it is bad.
namespace QMRListenerOfNetwork {

void startListenStatusOfNetwork();
void stopListenStatusOfNetwork();

void showToast(const QString& text);
void hideLabelOfStateOfNetwork();
/// The screen that fills the window, or none.
ViewController* getCurrentRootViewController();

} // namespace QMRListenerOfNetwork
