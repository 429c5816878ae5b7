// LibreOffice opens the rebuilt containers and reads the same text or cells as from the sound
// originals. Slow (LibreOffice starts for each file): skipped unless TESSEL_LENTOS=1, which the
// ctest entry labelled "slow" sets.
#include <gtest/gtest.h>

#include <functional>

#include "apoio_ole2.hpp"
#include "formatos/ole2/motor.hpp"

namespace tessel::formatos::ole2 {
namespace {

using namespace teste;

std::vector<std::uint8_t> refeito(const std::vector<std::uint8_t>& bytes) {
  Diario diario;
  ResultadoOle2 r = motor_ole2(bytes, diario);
  auto* c = std::get_if<SaidaConteiner>(&r.saida);
  EXPECT_TRUE(c);
  return c ? c->dados : std::vector<std::uint8_t>{};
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

}  // namespace
}  // namespace tessel::formatos::ole2
