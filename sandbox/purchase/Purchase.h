#pragma once

class Sandbox;

/// The pages on which a card is bought, and the script through which pages call the application.
void addPurchase(Sandbox& sandbox);
