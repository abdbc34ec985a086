#pragma once

// One entry of an undo and redo history; the owning window reads it back and reverts or repeats
// the edit itself.
class cls_AvancarVoltar_Registro {
public:
    virtual ~cls_AvancarVoltar_Registro() = default;
    // 1 content change, 2 row move, 3 row insertion.
    virtual int Tipo() const = 0;
};
