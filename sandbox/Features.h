#pragma once

class Sandbox;

/// Adds every feature's routes and settings.
void addFeatures(Sandbox& sandbox);
