// Edge cases for the JNI tests: a null string, an echo, and a method that throws.
package tftest;

public class Extra {
    public static String nullString() {
        return null;
    }

    public static String echo(String text) {
        return text;
    }

    private static java.lang.ref.WeakReference<String> last;

    // Keeps only a weak hold on the text, so a collection shows whether the caller still holds it.
    public static String echoTracked(String text) {
        last = new java.lang.ref.WeakReference<>(text);
        return text;
    }

    public static boolean lastIsCollected() {
        for (int k = 0; k < 5 && last.get() != null; ++k) System.gc();
        return last.get() == null;
    }

    public static int boom() {
        throw new IllegalStateException("boom");
    }

    // Reports the way the phone's Java side does: through the native methods the game exports.
    public static void fireReports() {
        cn.quillbay.toolkit.AdmobLibrary.onRewardedAdViewed();
        cn.quillbay.toolkit.AdmobLibrary.onAppOpenAdsCompleted(true, 7);
        cn.quillbay.toolkit.MultiplayerGameService.onOpponentJoined("Zo\u00eb \ud834\udd1e", null);
    }
}
