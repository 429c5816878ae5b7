// LibreOffice opens the rebuilt containers and reads the same text or cells as from the sound
// originals. Slow (LibreOffice starts for each file): skipped unless TESSEL_LENTOS=1, which the
// ctest entry labelled "slow" sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "apoio_ole2.hpp"
#include "formatos/ole2/motor.hpp"

namespace tessel::formatos::ole2 {
namespace {

using namespace teste;

// The bytes of the engine's output of kind `S` (a rebuilt container or a rescue).
template <typename S>
std::vector<std::uint8_t> saida_do_motor(const std::vector<std::uint8_t>& bytes) {
  Diario diario;
  ResultadoOle2 r = motor_ole2(bytes, diario);
  auto* s = std::get_if<S>(&r.saida);
  EXPECT_TRUE(s);
  return s ? s->dados : std::vector<std::uint8_t>{};
}
std::vector<std::uint8_t> refeito(const std::vector<std::uint8_t>& b) {
  return saida_do_motor<SaidaConteiner>(b);
}
std::vector<std::uint8_t> resgatado(const std::vector<std::uint8_t>& b) {
  return saida_do_motor<SaidaResgate>(b);
}

TEST(Ole2Lento, LibreOfficeLeOMesmoDoConteinerRefeito) {
  SO_LENTOS_OLE2();
  const std::vector<std::pair<std::string, std::function<void(std::vector<std::uint8_t>&)>>> danos =
      {
          {"intact", [](auto&) {}},
          {"FAT sector zeroed", [](auto& b) { zerar_setor(b, le32(b, 76)); }},
          {"directory start FREESECT", [](auto& b) { escrever_le32(b, 48, FREESECT); }},
      };
  for (const auto& [arquivo, tipo, filtro] :
       {std::tuple{"texto.doc", "doc", FILTRO_TEXTO}, std::tuple{"tres.xls", "xls", FILTRO_CSV}}) {
    const auto original = bytes_de(amostra(arquivo));
    const auto esperado = converter_com_libreoffice(original, tipo, filtro);
    ASSERT_FALSE(esperado.empty());
    for (const auto& [nome, estragar] : danos) {
      SCOPED_TRACE(std::string(arquivo) + ": " + nome);
      auto b = original;
      estragar(b);
      EXPECT_EQ(converter_com_libreoffice(refeito(b), tipo, filtro), esperado);
    }
  }
}

// A CSV text's fields, numbers as numbers (a boolean shown as TRUE or FALSE is 1 or 0).
std::vector<std::vector<std::string>> campos(const std::string& csv) {
  std::vector<std::vector<std::string>> linhas;
  std::istringstream entrada(csv);
  for (std::string linha; std::getline(entrada, linha);) {
    std::vector<std::string> lidos;
    std::istringstream l(linha);
    for (std::string campo; std::getline(l, campo, ',');) {
      if (campo == "TRUE") campo = "1";
      if (campo == "FALSE") campo = "0";
      char* fim = nullptr;
      const double v = std::strtod(campo.c_str(), &fim);
      if (!campo.empty() && fim && *fim == '\0') campo = std::to_string(v);
      lidos.push_back(campo);
    }
    while (!lidos.empty() && lidos.back().empty()) lidos.pop_back();
    linhas.push_back(std::move(lidos));
  }
  return linhas;
}

// The sheets' CSV files by sheet name (LibreOffice names them "<file>-<sheet>.csv").
std::map<std::string, std::vector<std::vector<std::string>>> folhas(
    const std::map<std::string, std::string>& arquivos) {
  std::map<std::string, std::vector<std::vector<std::string>>> por_nome;
  for (const auto& [nome, texto] : arquivos)
    por_nome[nome.substr(nome.find('-') + 1)] = campos(texto);
  return por_nome;
}

TEST(Ole2Lento, LibreOfficeLeOMesmoDoResgate) {
  SO_LENTOS_OLE2();
  for (const char* arquivo : {"planilha.xls", "tres.xls"}) {
    SCOPED_TRACE(arquivo);
    const auto original = bytes_de(amostra(arquivo));
    const auto xlsx = resgatado(sem_diretorio(original));
    EXPECT_EQ(folhas(converter_com_libreoffice(xlsx, "xlsx", FILTRO_CSV)),
              folhas(converter_com_libreoffice(original, "xls", FILTRO_CSV)));
    int status = 1;
    PastaTemporaria pasta;
    rodar("unzip -tq '" + pasta.gravar("r.xlsx", xlsx).string() + "' >/dev/null", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(resgatado(sem_diretorio(original)), xlsx);  // the same bytes every run
  }
  const auto doc = bytes_de(amostra("texto.doc"));
  const auto docx = resgatado(sem_diretorio(doc));
  EXPECT_EQ(converter_com_libreoffice(docx, "docx", FILTRO_TEXTO).begin()->second,
            converter_com_libreoffice(doc, "doc", FILTRO_TEXTO).begin()->second);
}

}  // namespace
}  // namespace tessel::formatos::ole2
