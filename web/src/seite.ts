import ladeStrangwerk from "./strangwerk.js";

async function starten(): Promise<void> {
  const modul = await ladeStrangwerk();
  const bericht = modul.beispielBericht();
  const liste = document.getElementById("ListBox1");
  for (let i = 0; i < bericht.size(); ++i) {
    const zeile = document.createElement("li");
    zeile.textContent = bericht.get(i);
    liste?.append(zeile);
  }
  bericht.delete();
  document.documentElement.dataset["bereit"] = "ja";
}

void starten();
