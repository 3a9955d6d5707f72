// The room board of the banker table: a node the layer keeps for the room's name, which the table does not show.
#pragma once

#include <eng/scene/Node.h>

#include <string>

namespace hall::banker {

class TTRoomBoard : public eng::Node {
public:
    static eng::RefPtr<TTRoomBoard> create() { return eng::make<TTRoomBoard>(); }
    void enterNewRoom(const std::string& name) { roomName_ = name; }
    const std::string& roomName() const { return roomName_; }
    void clear() { removeAllChildren(); }

private:
    std::string roomName_;
};

} // namespace hall::banker
