// The zip family's repair step: runs the engine over the mapped original and writes the repaired
// package item by item, streaming from the original into a new file, then re-reads what it wrote.
#pragma once

#include <expected>
#include <filesystem>
#include <vector>

#include "formatos/diario.hpp"
#include "formatos/motores.hpp"
#include "formatos/validacao.hpp"
#include "formatos/zip/estrutura.hpp"
#include "nucleo/erro_es.hpp"

namespace tessel::formatos::zip {

struct ResultadoZip {
  std::filesystem::path saida;
  DiagnosticoZip diagnostico;
  Validacao validacao;
};

// Maps `caminho` (read only), diagnoses it, names the copy in `pasta` ("X (reparado).ext", the
// extension as written, "zip" without one), writes it under a temporary name and publishes it
// without replacing anything, then checks it. A failure leaves no file behind. `acompanhamento`
// gives the number of workers and is told when the diagnosis is done and when the original is
// read no more.
std::expected<ResultadoZip, nucleo::ErroES> reparar_zip(
    const std::filesystem::path& caminho, const std::filesystem::path& pasta, Diario& diario,
    const AcompanhamentoPasso& acompanhamento = {});

// The items in write order: "mimetype" first, "[Content_Types].xml" second, the rest as they
// come (a stable order).
std::vector<const ItemZip*> ordenar_para_gravar(const std::vector<ItemZip>& itens);

// The text of the size error of an entry compressed anew without a zip64 field.
inline constexpr const char* ERRO_4GB = "arquivo interno passou de 4 GB sem reserva zip64";

// Writes the items of `diag` into a package at `destino` (or the next free number, should that
// name be taken before the package is finished), reading their data from `dados`. Gives the path
// written.
std::expected<std::filesystem::path, nucleo::ErroES> gravar_pacote(
    Bytes dados, const DiagnosticoZip& diag, const std::filesystem::path& destino, Diario& diario);

}  // namespace tessel::formatos::zip
