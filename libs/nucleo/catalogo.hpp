// The catalog's bundles: one parsed FTL text and its plural rules per language.
// Built once per process by the first translation; read-only afterwards.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "nucleo/fluent.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::nucleo {

struct Pacote {
  std::string_view codigo;
  fluent::Recurso recurso;
  fluent::RegrasPlurais regras;
  std::unordered_map<std::string_view, const fluent::Mensagem*> por_id;
};

struct Catalogo {
  std::vector<Pacote> pacotes;  // in the order of the texts given
  const Pacote* pacote(std::string_view codigo) const;
};

// Builds bundles from the given texts. A defect of a built-in text is a programming error:
// it stops the program with a message naming the defect.
Catalogo montar_catalogo(std::span<const Idioma> textos);

// The process-wide catalog of the nine embedded texts, built on first use.
const Catalogo& CATALOGO();

}  // namespace tessel::nucleo
