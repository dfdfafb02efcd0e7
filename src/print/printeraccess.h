#pragma once
// Access to the printer the Print button uses.

namespace print {

class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;
};

} // namespace print
