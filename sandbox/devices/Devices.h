#pragma once

class Sandbox;

/// The files that stand in for the microphone, the camera and the member's pictures folder.
void addDevices(Sandbox& sandbox);
