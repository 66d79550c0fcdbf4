#pragma once

class Sandbox;

/// The three ways to sign in, the sign-out, the member's record and the member's butlers.
void addSignIn(Sandbox& sandbox);
