#pragma once

class Sandbox;

/// The object store: its upload tokens, its uploads and the image host. Beside what was uploaded, the host
/// has each drawing data/images/<name>.svg under the key "demo/<name>.png".
void addObjects(Sandbox& sandbox);
