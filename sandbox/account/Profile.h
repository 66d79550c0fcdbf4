#pragma once

class Sandbox;

/// The binding of a card's holder, the profile's edits and the change of the card password.
void addProfile(Sandbox& sandbox);
