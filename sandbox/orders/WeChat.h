#pragma once

class Sandbox;

inline constexpr auto weChatAppId = "wxsilkorbitdemo";

/// WeChat's authorisation page, and the binding of an account with the code that it gives.
void addWeChat(Sandbox& sandbox);
