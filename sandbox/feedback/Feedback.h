#pragma once

class Sandbox;

/// The complaints and their threads of replies.
void addFeedback(Sandbox& sandbox);
