#pragma once

class Sandbox;

/// The start report, the time and the version.
void addSystem(Sandbox& sandbox);
