// The records of the legacy Office engine: sector chains, what a damaged compound file gave up
// when read, and what the engine hands to its repair step.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::ole2 {

// Special sector numbers of the compound-file format.
inline constexpr std::uint32_t DIFSECT = 0xFFFFFFFC;
inline constexpr std::uint32_t FATSECT = 0xFFFFFFFD;
inline constexpr std::uint32_t ENDOFCHAIN = 0xFFFFFFFE;
inline constexpr std::uint32_t FREESECT = 0xFFFFFFFF;

// The chain that starts at one sector, as far as it could be followed.
struct CorrenteOle2 {
  std::vector<std::uint32_t> setores;
  std::optional<std::string> problema;  // translated; why the chain stopped early
};

// An allocation table (FAT or mini FAT): entry i is the sector that follows sector i.
//
// A FAT is made of whole sectors of the file, and a damaged header may list the same sector
// any number of times; so a table may also be a view over those sectors, never copied: its size
// is then bounded by the listed numbers, and its memory by the file.
class TabelaSetores {
 public:
  TabelaSetores() = default;
  explicit TabelaSetores(std::vector<std::uint32_t> entradas);
  // A table of `por_bloco` entries per block; block b reads the entries at file offset
  // `blocos[b]`, or FREESECT throughout when that is nullopt.
  TabelaSetores(Bytes dados, std::uint32_t por_bloco,
                std::vector<std::optional<std::uint64_t>> blocos);

  std::uint64_t tamanho() const { return tamanho_; }
  std::uint32_t operator[](std::uint64_t i) const;
  // Whether entry i was read from the file (its block was found), not taken as free.
  bool conhecida(std::uint64_t i) const;
  // Whether some block inside the table was not found.
  bool com_lacunas() const;

 private:
  std::vector<std::uint32_t> entradas_;
  Bytes dados_;
  std::uint32_t por_bloco_ = 0;
  std::vector<std::optional<std::uint64_t>> blocos_;
  std::uint64_t tamanho_ = 0;
};

// The sectors that following chains and reading streams may visit in one file, all streams
// together: a directory whose entries all run down the same long chain, or chains past the end
// of the file, cannot make the reading grow with the square of the file.
struct OrcamentoSetores {
  std::uint64_t restante = 0;
  std::uint64_t gasto = 0;
  // Takes one visit; false when none is left.
  bool gastar() {
    if (restante == 0) return false;
    --restante;
    ++gasto;
    return true;
  }
};

// What the stream reader works on: the whole file, the sector size and the tables.
struct SetoresOle2 {
  Bytes dados;
  std::uint32_t tamanho_setor = 512;
  TabelaSetores fat;
  TabelaSetores minifat;
  OrcamentoSetores* orcamento = nullptr;  // none: no bound beyond each chain's own limit
  // Sectors known to hold the FAT, the DIFAT, the mini FAT or the directory: a stream read in
  // file order passes over them.
  std::unordered_set<std::uint32_t> estruturais = {};
};

// One stream as read: never longer than its declared size; estado Integro, ComErros or Parcial.
struct LeituraFluxo {
  std::vector<std::uint8_t> dados;
  EstadoParte estado = EstadoParte::Integro;
  std::string obs;
};

// One parsed 128-byte directory entry.
struct EntradaDiretorio {
  std::string nome;              // UTF-8, at most 31 UTF-16 units, without U+0000
  bool nome_consertado = false;  // its length field was implausible, or it held U+0000
  std::array<std::uint8_t, 16> clsid{};
  std::uint64_t tamanho = 0;
  std::uint32_t esquerda = FREESECT;
  std::uint32_t direita = FREESECT;
  std::uint32_t filho = FREESECT;
  std::uint32_t inicio = ENDOFCHAIN;
  std::uint8_t tipo = 0;  // 0 empty, 1 storage, 2 stream, 5 root
};

struct ArmazemOle2 {
  std::vector<std::string> caminho;  // names from the root down, the root's own name left out
  std::array<std::uint8_t, 16> clsid{};
};

struct FluxoOle2 {
  std::vector<std::string> caminho;
  std::vector<std::uint8_t> dados;
  std::string obs;
  EstadoParte estado = EstadoParte::Integro;
};

// What could be saved of a compound file.
struct LeituraOle2 {
  std::vector<ArmazemOle2> armazens;  // every storage after its parents
  std::vector<FluxoOle2> fluxos;      // in directory order
  std::array<std::uint8_t, 16> clsid_raiz{};
  int versao = 3;                       // 3 for 512-byte sectors, 4 for 4096-byte sectors
  std::uint64_t setores_visitados = 0;  // chain steps and sectors read for the streams
  std::uint64_t entradas_perdidas = 0;  // entries the tree names that no sector holds
};

// One rescued cell value: a number, a text (UTF-8) or a boolean, in this order.
using CelulaResgatada = std::variant<double, std::string, bool>;

// One rescued sheet: its name as read (may be empty) and its cells by (row, column), both
// zero-based as the records give them.
struct PlanilhaResgatada {
  std::string nome;
  std::map<std::pair<std::uint16_t, std::uint16_t>, CelulaResgatada> celulas;
  // The cells the sheet's own records declare (never fewer than those kept).
  std::uint64_t celulas_declaradas = 0;
};

// The engine's output.
struct SaidaConteiner {
  std::vector<std::uint8_t> dados;  // the new compound file
};
struct SaidaResgate {
  std::vector<std::uint8_t> dados;
  std::string extensao;                // "xlsx", "docx" or "txt"
  std::string sufixo;                  // message id of the name's suffix
  std::uint64_t partes_esperadas = 1;  // sheets of an .xlsx, 1 otherwise
};
struct SaidaNada {};
using SaidaOle2 = std::variant<SaidaConteiner, SaidaResgate, SaidaNada>;

struct ResultadoOle2 {
  Diagnostico diagnostico;
  SaidaOle2 saida = SaidaNada{};
};

}  // namespace tessel::formatos::ole2
