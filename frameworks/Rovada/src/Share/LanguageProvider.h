// LanguageProvider.h — the market's language as scenes read it, at the moment of reading.
#pragma once

#include <RovadaCore/Language.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

class LanguageProviderProtocol {
public:
    virtual ~LanguageProviderProtocol() = default;
    virtual RovadaCore::Language language() const = 0;
};

struct LanguageProvider final : LanguageProviderProtocol {
    RovadaCore::Language language() const override { return RovadaServices::language; }
};

}  // namespace Rovada
