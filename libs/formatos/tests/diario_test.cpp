/*
 * Checks that registering an entry stamps it with the local time to the second, shows it to the
 * listener and then appends it to the diary's list. Where the exact time matters the tests replace
 * the clock with a lambda, whose instant is built from local fields so the expected text holds in
 * any time zone. The JSON form of an entry and the level names are compared as literal text.
 */
#include "formatos/diario.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "formatos/relatorio/json.hpp"

using namespace tessel::formatos;
using namespace std::chrono;

namespace {

// The instant that is the given wall-clock time in the machine's own zone.
system_clock::time_point hora_local(int ano, int mes, int dia, int h, int m, int s) {
  std::tm tm{};
  // Years count from 1900 and months from 0, so March 2025 is stored as 125 and 2.
  tm.tm_year = ano - 1900;
  tm.tm_mon = mes - 1;
  tm.tm_mday = dia;
  tm.tm_hour = h;
  tm.tm_min = m;
  tm.tm_sec = s;
  // A negative value lets mktime work out daylight saving; 0 would shift summer dates by an hour.
  tm.tm_isdst = -1;
  return system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace

TEST(Diario, HoraLocalComSegundosTruncados) {
  Diario diario;
  // With 999 ms added, rounding would give second 08, so the expected 07 proves truncation.
  diario.relogio = [] { return hora_local(2025, 3, 9, 7, 5, 7) + milliseconds(999); };
  registrar(diario, Nivel::info, ETAPA_INICIO, "m");
  ASSERT_EQ(diario.entradas.size(), 1u);
  EXPECT_EQ(diario.entradas[0].hora, "2025-03-09 07:05:07");
}

TEST(Diario, RelogioDoSistemaDaFormatoFixo) {
  Diario diario;
  registrar(diario, Nivel::ok, ETAPA_FIM, "m");
  const std::string& hora = diario.entradas.at(0).hora;
  // With the real clock only the shape can be checked: 10 date characters, a space and 8 for the
  // time.
  ASSERT_EQ(hora.size(), 19u);
  EXPECT_EQ(hora[4], '-');
  EXPECT_EQ(hora[10], ' ');
  EXPECT_EQ(hora[13], ':');
}

TEST(Diario, OuvinteVeCadaEntradaAntesDeEntrarNaLista) {
  Diario diario;
  std::vector<std::string> vistas;
  diario.ouvinte = [&](const EntradaDiario& entrada) {
    // The entry is not yet in the list while the listener runs.
    EXPECT_EQ(diario.entradas.size(), vistas.size());
    vistas.push_back(entrada.mensagem);
  };
  diario.relogio = [] { return hora_local(2025, 1, 2, 3, 4, 5); };
  registrar(diario, Nivel::info, ETAPA_INICIO, "um");
  registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, "dois", "detalhe");
  ASSERT_EQ(vistas, (std::vector<std::string>{"um", "dois"}));
  ASSERT_EQ(diario.entradas.size(), 2u);
  EXPECT_EQ(diario.entradas[0].hora, diario.entradas[1].hora);  // same second, order of the calls
  EXPECT_EQ(diario.entradas[1].etapa, "diagnóstico");
  EXPECT_EQ(diario.entradas[1].tecnico, "detalhe");
}

TEST(Diario, JsonDeixaTecnicoDeForaSomenteQuandoAusente) {
  const EntradaDiario sem{"2025-03-09 07:05:07", Nivel::ok, std::string(ETAPA_FIM), "M",
                          std::nullopt};
  // An empty technical text is still present, so its key is written; only nullopt drops the key.
  const EntradaDiario vazio{"2025-03-09 07:05:07", Nivel::erro, std::string(ETAPA_VALIDACAO), "",
                            ""};
  const EntradaDiario aspas{"2025-03-09 07:05:07", Nivel::aviso, "outra", "a \"b\"\n\x01", "t"};
  EXPECT_EQ(serializar(para_json(sem)),
            R"({"hora":"2025-03-09 07:05:07","nivel":"ok","etapa":"fim","mensagem":"M"})");
  EXPECT_EQ(
      serializar(para_json(vazio)),
      R"({"hora":"2025-03-09 07:05:07","nivel":"erro","etapa":"validação","mensagem":"","tecnico":""})");
  EXPECT_EQ(
      serializar(para_json(aspas)),
      R"({"hora":"2025-03-09 07:05:07","nivel":"aviso","etapa":"outra","mensagem":"a \"b\"\n\u0001","tecnico":"t"})");
}

TEST(Diario, NomesDosNiveis) {
  EXPECT_EQ(nome_nivel(Nivel::info), "info");
  EXPECT_EQ(nome_nivel(Nivel::ok), "ok");
  EXPECT_EQ(nome_nivel(Nivel::aviso), "aviso");
  EXPECT_EQ(nome_nivel(Nivel::erro), "erro");
}
