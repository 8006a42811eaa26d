package com.sdk.vendrill;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Test double of the ad SDK's bridge class: records every call the game makes, as
 * "method(arg,arg)", and answers the string methods as the test sets them.
 */
public final class VendrillBridge {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    /** Answers that make a string method return null or throw instead of a text. */
    public static final String NULL = "<null>";
    public static final String THROW = "<throw>";

    private VendrillBridge() {}

    // ---- the test's side ----

    public static synchronized void setAnswer(String method, String answer) {
        answers.put(method, answer);
    }

    /** Every call since the last take, one per line, and forgets them. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    private static synchronized String answer(String method) {
        String a = answers.getOrDefault(method, "");
        if (THROW.equals(a)) throw new IllegalStateException(method + " failed on purpose");
        return NULL.equals(a) ? null : a;
    }

    // ---- what the game calls ----

    public static String isIconLoaded() {
        record("isIconLoaded()");
        return answer("isIconLoaded");
    }

    public static String isLoadinterstitialAd() {
        record("isLoadinterstitialAd()");
        return answer("isLoadinterstitialAd");
    }

    public static String bannerHeight() {
        record("bannerHeight()");
        return answer("bannerHeight");
    }

    public static void ShowAlertAD() { record("ShowAlertAD()"); }

    public static void moreApps() { record("moreApps()"); }

    public static void bannerAdTop() { record("bannerAdTop()"); }

    public static void hideBanner() { record("hideBanner()"); }

    public static void interstitialAd() { record("interstitialAd()"); }

    public static void showRectangleBanner(int position) { record("showRectangleBanner(" + position + ")"); }

    public static void rectangleBannerHide() { record("rectangleBannerHide()"); }

    public static void showIconAd(int left, int top, int width, int height) {
        record("showIconAd(" + left + "," + top + "," + width + "," + height + ")");
    }
}
