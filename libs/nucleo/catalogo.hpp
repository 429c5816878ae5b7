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
  fluent::Isolamento isolamento = fluent::Isolamento::Nenhum;
};

// How a language's sentences hold their arguments. Right-to-left sentences (Arabic) isolate each
// one: the paths, sizes, numbers and Latin names they quote run the other way, and without the
// marks ".docx" ends up before the name it belongs to. Left-to-right sentences insert arguments as
// they are: there the marks would change nothing a reader sees, yet the report and journal are
// plain text people read, search and copy paths out of, and an invisible mark at both ends of
// every path would travel with each copied path.
fluent::Isolamento isolamento_de(std::string_view codigo);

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
