// Screen prints: the frame as shown, 640 x 350 through the palette, downloaded as a PNG picture
// SCREEN01.PNG, SCREEN02.PNG...; the number goes on from the last one this browser saved.
function twlScreenPrints(screen, message) {
  'use strict';

  function nextName() {
    const number = Number(localStorage.getItem('twl.screenPrint') || '0') % 99 + 1;
    localStorage.setItem('twl.screenPrint', String(number));
    return 'SCREEN' + String(number).padStart(2, '0') + '.PNG';
  }

  function screenPrint() {
    if (screen.frame === null) return;
    const name = nextName();
    screen.frame.toBlob((blob) => {
      if (blob) twlDownload(name, blob);
      message('Screen print ' + name + ' downloaded.');
    }, 'image/png');
  }

  return { screenPrint: screenPrint };
}
