/// The way a gift box asks for attention: seven quick swings, then a pause.
#pragma once

namespace verdantia {

class Node;

class GiftWobble {
public:
    /// Waits while the box runs an action.
    void Update(Node* box, float dt);
    /// Turns the box and reverses it at the limit, either way. True when it did.
    bool Rock(Node* box, float degrees, float limit);

private:
    /// Seconds until the next swings; 0 during them.
    float wait = 0;
    float direction = 1;
    int swings = 0;
};

} // namespace verdantia
