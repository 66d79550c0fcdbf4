#pragma once

class Sandbox;

/// The chat and push services: Prosody, accounts that follow the sign-in tokens, and the scripted staff.
void addChat(Sandbox& sandbox);
