// The key filter of the input table and the simultaneity field on the page:
// typed text (also from a phone's keyboard) passes through the model's filter
// before it reaches the field. A composition cannot be cancelled, so its
// result is corrected once it is in the field. Pasted and dropped text is
// not filtered.

export type Filter = (text: string) => string;

function einsetzen(feld: HTMLInputElement, text: string, von: number, bis: number): void {
  feld.setRangeText(text, von, bis, "end");
  feld.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertText", data: text }));
}

export function tastenfilterBinden(feld: HTMLInputElement, filter: Filter): void {
  feld.addEventListener("beforeinput", (e) => {
    if (e.inputType !== "insertText" || e.data === null || e.isComposing) return;
    const gefiltert = filter(e.data);
    if (gefiltert === e.data) return;
    e.preventDefault();
    if (gefiltert !== "") einsetzen(feld, gefiltert, feld.selectionStart ?? 0, feld.selectionEnd ?? 0);
  });
  feld.addEventListener("compositionend", (e) => {
    const gefiltert = filter(e.data);
    if (gefiltert === e.data) return;
    const ende = feld.selectionStart ?? feld.value.length;
    const anfang = ende - e.data.length;
    if (anfang < 0 || feld.value.slice(anfang, ende) !== e.data) return;
    einsetzen(feld, gefiltert, anfang, ende);
  });
}
