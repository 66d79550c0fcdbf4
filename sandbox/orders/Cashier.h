#pragma once

class Sandbox;

/// Charges for orders and cards, and the page on which they are paid.
void addCashier(Sandbox& sandbox);
