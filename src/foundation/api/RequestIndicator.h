#pragma once

class ActivityIndicator;

/// The one spinner of all API requests. It does not count them: the first reply stops it.
namespace RequestIndicator {

/// Moves it to the screen on top and starts it; without a screen it does nothing.
void show();
void stop();
/// None before the first request, and after its screen has gone.
ActivityIndicator* view();

} // namespace RequestIndicator
