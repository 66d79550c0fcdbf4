#pragma once

class Sandbox;

/// The tile server, the geocoder and the member's position, all in one invented city.
void addMap(Sandbox& sandbox);
