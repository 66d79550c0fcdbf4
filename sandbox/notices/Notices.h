#pragma once

class Sandbox;

/// The official notices, each with the payload that a tap on it routes.
void addNotices(Sandbox& sandbox);
